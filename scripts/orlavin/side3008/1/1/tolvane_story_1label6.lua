local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、墨をするのは初めてかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。学校では、墨汁を使っていたので。');","KWA();","NAM('オルラヴィン');","MES('じゃあ、僕が手本を見せるね。こうして、硯\nの上でゆっくり円を描くように。');","KWA();","NAM('$OWNER');","NAR('しゅっ、しゅっ、と静かな音がして、墨の香\nりがふわりと立ちのぼる。');","KWA();","NAM('オルラヴィン');","MES('はい、$FIRSTNAMEもやってごらん。');","KWA();","EEN('label7');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

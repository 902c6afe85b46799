local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの菓子は、私のためのものでしたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ばれてましたか。');","KWA();","NAM('タムリゼル');","MES('初めから、存じておりました。');","KWA();","NAM('タムリゼル');","MES('菓子の本を読んだのも、たまたまではありま\nせん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり……。');","KWA();","EEN('label6');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()

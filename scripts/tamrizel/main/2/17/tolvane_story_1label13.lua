local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('大丈夫？\u3000こっちにおいで。ドアの脇なら少\nしは楽だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、助かります……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっきも、編集長の前で話を合わせてもらっ\nちゃいましたね。');","KWA();","EEN('label14');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あなたの作った煮しめは、甘くて、よい\n味でした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('里芋の皮むきが上手な人が、手伝ってくれま\nしたから。');","KWA();","EEN('label4');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()

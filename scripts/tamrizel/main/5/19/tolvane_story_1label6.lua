local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f7c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……やはり、起きてこられましたか。');","KWA();","NAM('$OWNER');","NAR('窓辺に、タムリゼルさんが立っていた。');","KWA();","NAM('$OWNER');","NAR('月明かりに照らされたその顔は、宴の時とは\nまるで違って見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？\u3000どうして、こんな時\n間に。');","KWA();","EEN('label7');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()

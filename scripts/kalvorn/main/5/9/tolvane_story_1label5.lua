local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('昨日までは、名が歴史に刻まれる、とだけ。');","KWA();","NAM('タムリゼル');","MES('今朝は、その先にこう書き足されています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書き足されて……？');","KWA();","NAM('$OWNER');","NAR('私は息をのんで、ページをのぞき込んだ。');","KWA();","EEN('label6');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()

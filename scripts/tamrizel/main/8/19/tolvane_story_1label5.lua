local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_sup.png","chara/qk_04_f1c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちゃんとさよならを言えたのに……涙が、止\nまらないんです。');","KWA();","NAM('タムリゼル');","MES('泣いてよいのです、$LASTNAME殿。私は、ずっ\nとおそばにおります。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()

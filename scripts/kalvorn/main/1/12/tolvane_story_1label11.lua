local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('揺らぎの件、私も確かに感じました。……し\nて、なぜあなたはそんなに顔が赤いのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ。そ、それは……。');","KWA();","NAM('タムリゼル');","MES('……。');","KWA();","EEN('label12');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()

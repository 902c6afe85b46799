local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('昔のお城みたいな広間で、鎧を着た男の人が\n四人、話し合っているんです。');","KWA();","NAM('榊');","MES('鎧、か。何を話してた？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('敵が迫っているとか、今夜は荒れるとか……\nそんな話でした。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

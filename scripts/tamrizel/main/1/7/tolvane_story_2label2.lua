local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カイシャとやらのことは、軍議のあとで聞か\nせていただきます。');","KWA();","NAM('タムリゼル');","MES('我らにとっては、帰る手立てを探るほうが先\nなのです。');","KWA();","NAM('タムリゼル');","MES('それに、目を離した隙に、我らのことを外で\n触れ回られては困りますからね。');","KWA();","NAM('タムリゼル');","MES('長くはかかりません。……おそらく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おそらくって……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、私を逃がす気なんてないんだ)');","KWA();","EEN('label3');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()

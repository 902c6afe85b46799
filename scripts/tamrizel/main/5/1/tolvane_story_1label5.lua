local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('朝早くに申し訳ありません。ですが、今日は\n大事な日と伺っておりましたので。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。おはようございます……。');","KWA();","EEN('label6');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()

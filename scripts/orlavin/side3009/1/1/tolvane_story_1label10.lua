local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('よいしょ、と。これで全部だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。助かりました。');","KWA();","NAM('$OWNER');","NAR('奥の和室の畳の上に、ふかふかの布団が広げ\nてある。');","KWA();","NAM('オルラヴィン');","MES('お日様の匂いがするね。城でも、晴れた日に\nは女中たちが布団を干していたっけ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('干したての布団って、気持ちいいですよね。');","KWA();","EEN('label11');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()

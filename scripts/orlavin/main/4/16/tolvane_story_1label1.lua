local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct163.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('司会者');","MES('さあ、今夜のゲストは、話題の新人モデルさ\nんです！');","KWA();","NAM('司会者');","MES('雑誌の問い合わせが殺到中！\u3000今、最も注目\nの彼です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、テレビに出てる……)');","KWA();","NAM('司会者');","MES('では、自己紹介をお願いします。');","KWA();","EEN('label2');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()

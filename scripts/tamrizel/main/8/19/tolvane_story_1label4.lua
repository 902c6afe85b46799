local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_sup.png","chara/qk_04_f2c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('戻ってきたタムリゼルさんは、静かに首を横\nに振った。');","KWA();","NAM('タムリゼル');","MES('誰もおりませぬ。皆、無事に帰ったのでしょ\nう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行って、しまったんですね。');","KWA();","EEN('label5');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()

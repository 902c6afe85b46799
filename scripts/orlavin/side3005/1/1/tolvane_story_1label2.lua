local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二月に入って、朝の居間はいっそう冷え込む\nようになった。');","KWA();","NAM('$OWNER');","NAR('ストーブの前でお茶をすすりながら、私はぼ\nんやりとテレビを眺めていた。');","KWA();","NAM('$OWNER');","NAR('画面の中では、色とりどりのチョコレートが\nガラスのケースに並んでいる。');","KWA();","EEN('label3');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()

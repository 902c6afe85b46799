local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭に出ると、雲の切れ間から、丸い月がのぞ\nいていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見つけましたよ、タムリゼルさん。約束ど\nおり)');","KWA();","NAM('$OWNER');","NAR('手首に巻いた藍色の組紐を、私はそっと握り\nしめた。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_d_man4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('金髪の男');","MES('おいおい、ぶつかっといて座り込みかよ。');","KWA();","NAM('$OWNER');","NAR('顔を上げると、派手な金髪の若い男が私を見\n下ろしていた。');","KWA();","NAM('金髪の男');","MES('……へえ。よく見りゃ、かわいいじゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当にすみませんでした。失礼します。');","KWA();","EEN('NULL');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('さあ、気を取り直して。続きにしよう。');","KWA();","NAM('$OWNER');","NAR('榊さんがそれを拾い上げ、何事もなかったよ\nうに布でぬぐってくれた。');","KWA();","EEN('label7');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()

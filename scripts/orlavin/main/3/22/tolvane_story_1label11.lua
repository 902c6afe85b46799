local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……膝か。まあ、それくらいで済んでよかっ\nたぜ。');","KWA();","NAM('セスマイア');","MES('ほらよ、傘。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、手にしていた二本の傘の\nうち一本を差し出した。');","KWA();","EEN('label12');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()

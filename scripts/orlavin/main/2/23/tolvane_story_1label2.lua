local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。君が毎朝どんなところへ出かけていく\nのか、知りたくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただの古いビルですよ。面白くないのに。');","KWA();","NAM('オルラヴィン');","MES('そんなことないよ。君のいる場所だと思った\nら、特別に見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……また、そういうことを。');","KWA();","EEN('label3');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()

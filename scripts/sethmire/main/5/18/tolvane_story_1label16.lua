local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司のやつ、余計なことを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんのこと、よかったですね。');","KWA();","NAM('セスマイア');","MES('ああ。カルヴォルンがああ言ってくれて、助\nかった。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは笑ったけれど、目は少しも\n笑っていなかった。');","KWA();","NAM('セスマイア');","MES('タムリゼルが腹を切るって言い出したとき、\n俺は本気で止めるつもりだった。');","KWA();","EEN('label17');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()

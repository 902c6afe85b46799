local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それだけ言うと、編集長はさっさと席を立っ\nてしまった。');","KWA();","NAM('$OWNER');","NAR('残された企画書の一枚目には、赤いペンで大\nきく×が書かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、編集長！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('理由を聞かせてください。どこが悪いのか、\n言っていただければ直します……。');","KWA();","EEN('label4');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(まずは朝ごはん。それから、これからのこ\nとをちゃんと話し合わなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会社にも行かなきゃいけないし、のんびり\nしてる暇はないんだけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000さっきから、何か足に当たる\nような……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、なにこれ……。');","KWA();","NAM('$OWNER');","NAR('クッションは床に散らばり、リモコンは分解\nされて部品が転がっている。');","KWA();","NAM('$OWNER');","NAR('台所の戸棚まで開けっぱなしで、嵐がもう一\n度この家を通り過ぎたみたいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の居間が……！\u3000誰ですか、こんなにした\nのは！');","KWA();","EEN('label2');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

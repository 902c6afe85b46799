local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ファッションの記事。いつか書きたいと夢\n見ていた仕事……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、今は、胸の奥が少しも弾まない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん。タムリゼルさんは、私が胸を張っ\nて笑う姿を見たいって言ってくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから今は、任された頁に全力で向き合お\nう)');","KWA();","NAM('$OWNER');","NAR('私は企画書を握りしめて、編集長に深く頭を\n下げた。');","KWA();","EEN('label7');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()

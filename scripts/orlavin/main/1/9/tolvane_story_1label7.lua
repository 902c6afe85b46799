local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、本当の家族に見送られているみ\nたいで、くすぐったい)');","KWA();","NAM('$OWNER');","NAR('祖母を亡くしてから、玄関で誰かに送り出し\nてもらう朝なんて、一度もなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、でも、台所の火と知らない機械には、絶\n対に触らないでくださいね。');","KWA();","EEN('label8');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()

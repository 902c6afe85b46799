local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('玄関の扉が閉まるのを見届けて、私は駅へ向\nかおうと踵を返した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これでひと安心。急げば、お昼前には会社\nに着けるかな)');","KWA();","NAM('$OWNER');","NAR('ところが、数歩も行かないうちに、家の中が\nにわかに騒がしくなった。');","KWA();","NAM('$OWNER');","NAR('どたどたと廊下を走る足音に、何かが倒れる\n音まで混じっている。');","KWA();","EEN('label3');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

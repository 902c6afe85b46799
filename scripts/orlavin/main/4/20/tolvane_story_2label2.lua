local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は、広い肩に頬を寄せた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは、いつか帰ってしまう\nかもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(好きになればなるほど、別れはきっとつら\nくなる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも……私は、この人が好き)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人を、幸せにしたい)');","KWA();","NAM('$OWNER');","NAR('そう思った、その時――');","KWA();","EEN('label3');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

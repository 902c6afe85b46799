local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('電車を降りる前に、私はもう一度だけ、窓の\n外の夜景を見た。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(並び立つ、だって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな日が、本当に来るのかな)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()

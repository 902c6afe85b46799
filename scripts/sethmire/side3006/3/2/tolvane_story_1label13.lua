local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ひらりと、夕焼けの空へ跳んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！');","KWA();","NAM('$OWNER');","NAR('次の瞬間、どん、とベランダに着地する音が\n響いた。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ガラスの箱の中が、急に狭くなったみたい)');","KWA();","NAM('$OWNER');","NAR('階数を示す数字が、ひとつずつ減っていく。');","KWA();","NAM('$OWNER');","NAR('窓の外の街は、昼下がりの光の中で、音もな\nく広がっていた。');","KWA();","EEN('label8');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(空、まだこんなに青いんだ。昼下がりのま\nまなんて、嘘みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(負けたはずの日なのに、胸がいっぱいなの\nは、きっとこの人のせい)');","KWA();","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()

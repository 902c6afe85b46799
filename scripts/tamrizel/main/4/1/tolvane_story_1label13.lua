local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('来たわね。$LASTNAMEさん、掛けなさい。');","KWA();","NAM('$OWNER');","NAR('静かな声だったけれど、目は笑っていない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","NAM('ゼンブロート');","MES('このコラムのことで、少し聞きたいの。');","KWA();","EEN('NULL');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('古い紙の匂いのする館内を、私は足早に後に\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし。今日こそ、胸を張れる一本にしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('資料の裏付けがあれば、きっと大丈夫。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('店先の品をひとつずつ確かめる横顔は、まる\nで子どものようだった。');","KWA();","NAM('カルヴォルン');","MES('この世の商人は、ずいぶんと品揃えがよい。');","KWA();","NAM('カルヴォルン');","MES('城下の市とは、比べものにならん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、楽しそう)');","KWA();","EEN('label8');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()

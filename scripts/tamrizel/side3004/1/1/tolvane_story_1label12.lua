local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城下の町割りが、今の道とどう重なるのか、\n確かめたいのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(真面目だなあ。でも、そういうところが好\nき)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いや、好きって。尊敬してるって意味\nで！)');","KWA();","EEN('label13');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。殿は今もなお、あの夜の城で戦っ\nておられる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あの夜の城で、今も。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、まっすぐに私を見てい\nた。');","KWA();","NAM('カルヴォルン');","MES('道が開くその時まで、お前の力を借りる。');","KWA();","NAM('カルヴォルン');","MES('道はお前のそばでしか開かぬ。だが、お前を\n危うい目には遭わせぬと、ここで誓う。');","KWA();","NAM('カルヴォルン');","MES('そして、その時が来たら――$FIRSTNAME、お前\nはこの世に残れ。');","KWA();","EEN('NULL');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()

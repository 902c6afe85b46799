local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの編集長とやら、破った紙の一片を、懐に\nしまいおった。');","KWA();","NAM('カルヴォルン');","MES('取るに足らぬ書き物を、わざわざ拾う者はお\nらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長が……私の原稿を……)');","KWA();","NAM('$OWNER');","NAR('胸の奥に、小さな灯がひとつ、ぽっとともっ\nたような気がした。');","KWA();","EEN('NULL');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()

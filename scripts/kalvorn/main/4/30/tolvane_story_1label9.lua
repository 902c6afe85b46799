local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('いえ、お二人とも。私は、ありのままを申し\n上げただけです。');","KWA();","NAM('榊');","MES('……編集長には、全部話したよ。見出しのこ\nとも、皆のことも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全部って……カルヴォルンさんたちが、どこ\nから来たのかも？');","KWA();","NAM('榊');","MES('ああ。四百年前から来たなんて、普通なら信\nじてもらえない話だけどね。');","KWA();","NAM('榊');","MES('でも、あの人は最後まで、黙って聞いてくれ\nた。');","KWA();","EEN('label10');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()

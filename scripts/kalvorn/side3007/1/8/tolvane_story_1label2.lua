local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならぬ。女に荷を持たせる将がどこにおる。');","KWA();","NAM('$OWNER');","NAR('きっぱりと言い切って、カルヴォルンさんは\nまた歩き出そうとする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、頑固なんだから……)');","KWA();","IFA('1','1','1');","IFN('半分持ちます','せめて一袋は','お言葉に甘えて');","IFT('label3','label6','label8');","IFS();","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()

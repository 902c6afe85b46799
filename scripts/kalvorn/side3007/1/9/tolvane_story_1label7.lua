local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さては、俺がいなくなるのが寂しくてならぬ\nのだな？');","KWA();","NAM('$OWNER');","NAR('口の端を上げて、カルヴォルンさんはからか\nうように私の顔をのぞき込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう答えたって、顔に出ちゃいそう……)');","KWA();","IFA('1','1','1');","IFN('ち、違います','からかわないで','……少しだけ');","IFT('label8','label9','label12');","IFS();","EEN('NULL');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()

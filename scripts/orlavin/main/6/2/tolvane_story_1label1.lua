local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……寒くない？');","KWA();","NAM('$OWNER');","NAR('帰り道の車内には、エンジンの低い音だけが\n響いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、言わなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、何を言えばいいの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま黙っていたら、本当に終わってし\nまう)');","KWA();","IFA('1','1','1');","IFN('引き止めたい','黙って窓の外を見る','本当の気持ちが知りたい');","IFT('label2','label3','label4');","IFS();","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。いい朝だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。朝から、庭のお手入れ\nですか？');","KWA();","NAM('オルラヴィン');","MES('この一角の花、君のおばあさまが植えたもの\nだろう？\u3000少し元気がなくてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おばあちゃんの花……。私一人じゃ、とて\nも手が回らなかった)');","KWA();","EEN('label3');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('ドアを閉めたとたん、私は膝から力が抜けそ\nうになった。');","KWA();","NAM('カルヴォルン');","MES('見事な嘘だったな。「私一人ですから」か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰のせいだと思ってるんですか。');","KWA();","NAM('カルヴォルン');","MES('俺のせいではない。朝から騒いでいたのはセ\nスマイアどもだ。');","KWA();","EEN('label8');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()

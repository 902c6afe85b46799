local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、起こしてくれるんですか？');","KWA();","NAM('セスマイア');","MES('おう。戸を叩いても起きなかったら、布団ご\nと担いでいってやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それだけは、やめてください……！');","KWA();","EEN('label8');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()

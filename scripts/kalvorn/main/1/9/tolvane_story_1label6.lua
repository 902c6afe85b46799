local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば誰が出るというのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私です。ここは私の家なんですから、私が出\nるのが当たり前です。');","KWA();","NAM('カルヴォルン');","MES('……女一人を、得体の知れぬ者の前に立たせ\nろと言うのか。');","KWA();","EEN('label7');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それは困った。腹が減っては戦はできん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。近くのコンビニで、すぐに買っ\nてきますから！');","KWA();","NAM('$OWNER');","NAR('私は財布をつかんで、急いで居間を飛び出そ\nうとした。');","KWA();","EEN('label7');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()

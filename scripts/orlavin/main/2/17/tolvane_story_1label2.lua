local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。よく眠れたかい？');","KWA();","NAM('オルラヴィン');","MES('机に突っ伏して眠っていたから、布団まで運\nんでおいたよ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの寝顔、今朝もかわいかったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ま、また見てたんですか！？');","KWA();","EEN('label3');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()

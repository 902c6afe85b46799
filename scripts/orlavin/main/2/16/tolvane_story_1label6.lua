local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('戦の合間に、皆でこれをすすったものさ。体\nが芯から温まるよ。');","KWA();","NAM('オルラヴィン');","MES('さあ、冷めないうちにどうぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いい匂い……。なんだか急にお腹が空いて\nきちゃった)');","KWA();","EEN('label7');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戦に出る者が、身なりも整えずにどうする。');","KWA();","NAM('カルヴォルン');","MES('将たる者、敵の前で背を丸めるな。');","KWA();","NAM('カルヴォルン');","MES('お前の書き物は、胸を張るに足るものだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label6');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()

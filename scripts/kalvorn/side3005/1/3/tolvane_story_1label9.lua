local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('夜更けに男の部屋を訪ねてくるとは。……何\nの用だ、家主。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どう切り出そう……)');","KWA();","IFA('1','1','1');","IFN('好きな食べ物を聞く','甘いものが好きか聞く','様子を見に来たと言う');","IFT('label10','label12','label15');","IFS();","EEN('NULL');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()

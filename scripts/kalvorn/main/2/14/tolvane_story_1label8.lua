local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('早く支度をせよ。湯が冷める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今から「やっぱり無理です」なんて、言え\nるわけないよね……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()

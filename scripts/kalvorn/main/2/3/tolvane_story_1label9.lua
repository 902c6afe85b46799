local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ただの口論には、見えませんでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(み、見られてた……！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、そんなはずない。あの時、玄関に\nは二人きりだったし……)');","KWA();","EEN('NULL');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('こいつは、$FIRSTNAMEちゃんにやるよ。ほら、\n湯のみ貸してみな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(願いが叶うっていう、あの花びらを……私\nに？)');","KWA();","IFA('1','1','1');","IFN('どうぞ飲んでください','ありがとうございます','一緒に飲みませんか');","IFT('label8','label11','label13');","IFS();","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()

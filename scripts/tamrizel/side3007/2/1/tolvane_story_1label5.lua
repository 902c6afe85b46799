local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重箱を抱えるタムリゼルさんの背中を追いか\nけて、人と人のあいだを縫うように進む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの後ろ姿だけは、見失わないようにしな\nいと)');","KWA();","NAM('$OWNER');","NAR('けれど、ふいに横から来た団体に押し流され\nて――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……！');","KWA();","EEN('label6');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()

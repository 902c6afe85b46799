local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct20.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('ふかふかの布団か……。けど、あの灯りが気\nになって眠れそうにねえな。');","KWA();","NAM('セスマイア');","MES('明日になったら、この屋敷の中を隅々まで調\nべてやろう。');","KWA();","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct155.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('ピアスの男');","MES('ほら、風邪ひくって。俺らの車で送ってやる\nからさ。');","KWA();","NAM('帽子の男');","MES('じゃあ俺、車回してくるわ。すぐそこに停め\nてあるし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('離してください……っ。');","KWA();","EEN('label4');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
